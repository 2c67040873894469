#pragma once
// The headless screen: a text dump of the active interface nodes in draw order, the same tree a
// window draws. Root canvases come in drawing order (sorting order, then scene order); below each,
// its active objects pre-order by sibling index, one line each, indented two spaces a level:
//
//     canvas UpperUI order=0
//       Dialog alpha=0.5 interactable=false
//         NoticeText text="Hello" color=#FFFFFFFF
//
// A line holds the object's name and, where they apply: the text of a Text (shown characters, markup
// read) with its drawn size when best fit changes it, an Image's sprite as atlas:name and its fill
// amount when filled, a graphic's colour, the alpha the canvas groups give (when below 1), whether
// input is locked by a canvas group or the control is not interactable, a toggle's state, a slider's
// value and an input field's text. Numbers print in their shortest exact form, so the dump of the
// same tree is the same on every run. Layout is rebuilt first.
#include <string>

namespace engine {

std::string DumpScreen();

}  // namespace engine
