// What the operating system says about this process: its memory and the processor time that all its threads took.
#pragma once

namespace bench {

/// In kibibytes: the most that was ever resident, and what is now.
long peakResidentKb();
long residentKb();

/// User and system time of every thread, in seconds.
double processorSeconds();

} // namespace bench
