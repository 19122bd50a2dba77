#pragma once
// A stage's object that is a shared component with its definitions and
// nothing else of its own:
//
//   using Vesk = Defined<Opponent, kCast, kVeskHits>;
//   SKY_OBJECT(Vesk, {.name = "sPrueba", ...});
namespace sky::core {

template <class Base, const auto&... Defs>
class Defined : public Base {
 public:
  Defined() : Base(Defs...) {}
};

}  // namespace sky::core
