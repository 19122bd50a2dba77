#pragma once
// A view: the part of the room shown on the screen, which may follow an
// object and keep borders to it.

namespace sky {

struct View {
  bool enabled = false;
  double left = 0, top = 0, width = 1280, height = 720;
  int followObject = -1;  // object index, -1 for none
  double hborder = 0, vborder = 0;
};

struct Box;

// Moves the view so the followed point keeps the borders; a border of half the
// view size or more centres the point on that axis.
void followPoint(View& v, double x, double y);

// Keeps the view inside a room of the given size, on each axis on which the
// view is smaller than the room; on an axis where it is as large or larger it
// stays where it is.
void keepInsideRoom(View& v, double roomWidth, double roomHeight);

// Width and height as drawn: never below 1 px.
double drawnWidth(const View& v);
double drawnHeight(const View& v);

}  // namespace sky
