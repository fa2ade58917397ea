/*
 * Gives each caller a new PulseVolume with its default time limit.
 */
#include "volume_control.h"

#include "pulse_volume.h"

std::unique_ptr<VolumeControl> VolumeControl::for_session() { return std::make_unique<PulseVolume>(); }
