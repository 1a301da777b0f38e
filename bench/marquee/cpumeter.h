#pragma once

#include <sys/types.h>
#include <optional>

// CPU time, in seconds, of this process (all its threads, those that ended
// included) and of another process such as the display server.
namespace CpuMeter {

double OwnSeconds();
/// User plus system time of Pid from /proc/<Pid>/stat; nothing when it
/// cannot be read.
std::optional<double> ProcessSeconds(pid_t Pid);

}  // namespace CpuMeter
