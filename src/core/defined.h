#pragma once
// A stage's object that is a shared component with its definition and
// nothing else of its own:
//
//   using ObjQoru = Defined<PlayerProjectile, kQoruDef>;
//   SKY_OBJECT(ObjQoru, {.name = "objQoru", ...});
namespace sky::core {

template <class Base, const auto&... Defs>
class Defined : public Base {
 public:
  Defined() : Base(Defs...) {}
};

}  // namespace sky::core
