#pragma once
// The sound device of the tests is the engine's headless one: it keeps what would be heard
// (`started`) and every other call as a line (`calls`). A test makes it the context's output
// (engine::AudioOutput::Current) and reads them.
#include "engine/audio/AudioRecording.h"

namespace engine::test {

using RecordingAudioOutput = AudioRecording;

}  // namespace engine::test
