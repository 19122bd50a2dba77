// The arena rooms: the table of stage cards and music, the creation code and
// what every arena room holds.
#include <algorithm>

#include "core/arena_room.h"
#include "core/arena_rooms.h"
#include "fight_support.h"

namespace skyfight {
namespace {

// What the tests expect of one entry in kArenaRooms, written out by hand so that a change to the
// real table shows up as a difference.
struct Row {
  int card;
  const char* room;
  const char* music;  // "" for none
  bool stopsFirst = false;  // its creation code stops every sound before the music
};

// The rows must stay in the order of kArenaRooms, because the first test compares them by
// position. Cards 12 and 14 have no row, so a card number can't serve as an index, and one piece
// of music may serve two rooms, as MusicaQuellar does.
const Row kRows[] = {
    {1, "StageMordu3", "MusicaMordu"}, {2, "StageCalvex", "MusicaCalvex"},
    {3, "StageSivo", "MusicaVesk"},    {4, "StageVesk1", ""},
    {5, "StageVesk2", "Musica1"},      {6, "StageQuellar", ""},
    {7, "StageQuellar2", "MusicaQuellar", true}, {8, "StageOrvi", ""},
    {9, "StageBrakka", "MusicaBrakka"}, {10, "StageYaska", ""},
    {11, "StageTyrra", "MusicaTyrra", true}, {13, "StageObrax", "MusicaObrax"},
    {15, "StageHugrak", "MusicaQuellar"}, {16, "StageZorvan", ""},
    {17, "StagePellan", ""},           {18, "StageVaun", ""},
    {19, "StageObrax2", ""},
};

// Keeps just the events that begin with "loop ", in the order they happened. rfind with position 0
// looks at the start of the string alone.
std::vector<std::string> loops(const sky::World& w) {
  std::vector<std::string> out;
  for (const std::string& e : w.events())
    if (e.rfind("loop ", 0) == 0) out.push_back(e);
  return out;
}

TEST(FightArenaRooms, TheTableHoldsSeventeenRoomsWithTheirCardsAndMusic) {
  // Fatal, because the loop uses one index for both tables and would run past the end of the
  // shorter one.
  ASSERT_EQ(sky::core::kArenaRooms.size(), std::size(kRows));
  for (std::size_t k = 0; k < std::size(kRows); ++k) {
    const auto& e = sky::core::kArenaRooms[k];
    EXPECT_EQ(e.card, kRows[k].card);
    EXPECT_STREQ(e.room, kRows[k].room);
    // EXPECT_STREQ treats a null pointer and "" as different, so a missing music name is turned
    // into "" first.
    EXPECT_STREQ(e.music ? e.music : "", kRows[k].music) << kRows[k].room;
    // Compares addresses: the lookup must hand back the table's own entry and not a copy.
    EXPECT_EQ(sky::core::arenaRoomEntry(kRows[k].room), &e);
  }
  EXPECT_EQ(sky::core::arenaRoomEntry("Menu3"), nullptr);
}

// A room without music must have no creation code at all; for the others the code is run by hand
// and its effects are read from the world.
TEST(FightArenaRooms, CreationCodeSizesTheHudToTheCameraAndLoopsTheMusic) {
  for (const Row& r : kRows) {
    auto code = sky::core::arenaCreationCode(r.room);
    if (std::string(r.music).empty()) {
      EXPECT_FALSE(code) << r.room << " has no creation code";
      continue;
    }
    ASSERT_TRUE(code) << r.room;
    // The code runs in a room that has no music of its own, so a loop event can come only from the
    // code under test.
    GameHarness h("StageVesk1");
    // The view and the HUD get different sizes, so the HUD checks pass only if the code copies the
    // view's size.
    h.world().view().width = 1100;
    h.world().view().height = 620;
    h.world().setHudSize(800, 450);
    // Clears what entering the room recorded, leaving only the events of the creation code.
    h.clearEvents();
    code(h.world());
    EXPECT_EQ(h.world().hudWidth(), 1100) << r.room;
    EXPECT_EQ(h.world().hudHeight(), 620) << r.room;
    EXPECT_EQ(loops(h.world()), std::vector<std::string>{std::string("loop ") + r.music}) << r.room;
    EXPECT_TRUE(h.world().audio().isPlaying(h.assets().sound(r.music)));
    const std::vector<std::string>& e = h.world().events();
    auto stop = std::find(e.begin(), e.end(), "stop_all");
    EXPECT_EQ(stop != e.end(), r.stopsFirst) << r.room;
    if (r.stopsFirst) {
      // The stop must come before the loop, or it would silence the music just started.
      EXPECT_LT(stop - e.begin(), std::find(e.begin(), e.end(), std::string("loop ") + r.music) - e.begin());
    }
  }
}

TEST(FightArenaRooms, ARoomWithoutMusicPlaysNoneAndLeavesTheHudAsItWas) {
  const sky::RoomDef* room = sky::RoomRegistry::global().find("StageVesk1");
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->creationCode);
  GameHarness h("StageVesk1");
  EXPECT_EQ(h.world().audio().voiceCount(), 0);
  EXPECT_EQ(h.world().hudWidth(), 1280);
  EXPECT_EQ(h.world().hudHeight(), 720);
  // Steps past the start banner, so music begun when the banner ends would be noticed too.
  h.step(kBannerSteps + 5);
  for (const std::string& e : h.events()) EXPECT_NE(e.rfind("loop ", 0), 0u) << e;
}

TEST(FightArenaRooms, AnArenaRoomWithMusicGetsTheTablesCreationCode) {
  sky::RoomDef room = sky::core::arenaRoom({.name = "StageTyrra", .startBanner = "objStart1"});
  ASSERT_TRUE(room.creationCode);
  int ran = 0;
  // A room that brings its own creation code keeps it: the function built here must run that code
  // and also start the table's music.
  sky::RoomDef both = sky::core::arenaRoom(
      {.name = "StageTyrra", .creationCode = [&](sky::World&) { ++ran; }});
  GameHarness h("StageVesk1");
  h.clearEvents();
  both.creationCode(h.world());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(loops(h.world()), std::vector<std::string>{"loop MusicaTyrra"});
}

// StageAny is not in the table, so the controls and the banner must come from arenaRoom itself.
TEST(FightArenaRooms, EveryArenaRoomHoldsTheTouchControlsBeforeItsStartBanner) {
  sky::RoomDef room = sky::core::arenaRoom({.name = "StageAny", .startBanner = "objStart1"});
  std::vector<std::string> names;
  for (const auto& i : room.instances) names.push_back(i.object);
  // Gives the place of a name in the list. A missing name would give the list's length, so each
  // count is asserted before its place is compared.
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  ASSERT_EQ(std::count(names.begin(), names.end(), "objBotonPrueba"), 1);
  ASSERT_EQ(std::count(names.begin(), names.end(), "objStart1"), 1);
  EXPECT_EQ(names.back(), "objStart1");
  for (const char* picture : {"objAtacar", "objCargar", "objPatear", "objDefender", "objEspecial1",
                              "objEspecial2", "objPausa", "objSalir", "objDisparo", "objPad"}) {
    ASSERT_EQ(std::count(names.begin(), names.end(), picture), 1) << picture;
    EXPECT_LT(at(picture), at("objStart1")) << picture;
  }
  // The banner stands at the middle of a 1280 x 720 screen.
  const auto& banner = room.instances.back();
  EXPECT_DOUBLE_EQ(banner.x, 640);
  EXPECT_DOUBLE_EQ(banner.y, 360);
}

}  // namespace
}  // namespace skyfight
