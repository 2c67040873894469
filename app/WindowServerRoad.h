#pragma once
// `ballpark --server --window`: the server road (sign-in, the lobby with its package bar, the team
// screen, the shop with a store purchase and a package revealed by taps, the mail box, the rank
// list, the achievements, league and event popups, then the match) drawn in a
// window frame by frame through the game camera, its canvases on top; its matches wear the local
// window match's looks (WindowDressing) and HUD (WindowHud). With --screenshot FILE the
// window's picture is written as the shop first shows its buy popup, and the rest of the road runs
// undrawn. With --screenshot DIR/ (a folder: an existing one, or a name ending in '/') the road
// writes a picture set into it: title.png, lobby.png, team.png, shop-buy-popup.png,
// pack-reveal.png, mailbox.png (each once its screen has settled, "window: eTG_MAIN written to
// DIR/lobby.png") and in-game.png (the match's frame with its score board); a set left incomplete
// fails the run; each picture's line gives the share of it drawn as flat blocks and the largest
// (", 3% flat blocks (the largest: Canvas/...)"), then the texts it shows cut short and the first
// (", no text cut", ", 2 texts cut (the first: UpperCanvas/...)"), and the in-game frame's line the
// runs the HUD shows and the match's, away first (", the HUD's runs 0-2, the match's 0-2"). The
// window's face renderer draws the cards' photos: the road's account comes from a headless run, so
// when the lobby first shows the photo job over every card runs once through the window. Closing
// the window ends the run.
#include <cstdint>
#include <string>

namespace ballpark::app {

struct ClientSession;

int RunServerRoadInWindow(ClientSession& session, uint32_t seed, const std::string& screenshot);

}  // namespace ballpark::app
