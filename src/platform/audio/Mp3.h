// The length of an MP3 file, read from its frame headers: the decoder works only once a device is open.
#pragma once

#include "platform/data/Bytes.h"

namespace platform {

/// 0 for bytes that are not MPEG layer III audio.
double mp3Seconds(ByteView mp3);

} // namespace platform
