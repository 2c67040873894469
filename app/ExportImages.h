#pragma once
// --export-images DIR: the sample team's pictures as the customisation system makes them, written as
// PNG files: the four emblems of the team's lettering ("emblem_big.png", "emblem_small.png",
// "emblem_cap.png", "emblem_uniform.png") and each card's face photo and back name
// ("face_<uid>.png", "backname_<uid>.png"). They go through the image table of the data folder's
// database as every picture does. One line of the report says how many were written where.
#include <string>

#include "app/ClientRun.h"

namespace ballpark::app {

int RunExportImagesJob(ClientSession& session, const std::string& folder);

}  // namespace ballpark::app
