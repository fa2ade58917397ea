#include "volume_control.h"

#include "audio_mixer.h"

std::unique_ptr<VolumeControl> VolumeControl::for_session() { return std::make_unique<AudioMixer>(); }
