#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// How a tween's progress bends. The plain curves are cubic.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, InOutBack, OutElastic, OutBounce };

/// Maps a ratio from 0 to 1 onto the curve; every curve starts at 0 and ends at 1.
double applyEase(Ease ease, double ratio);

/// "linear", "easeIn", "easeOutBack" and so on, as data files name them.
std::optional<Ease> easeByName(std::string_view name);

} // namespace platform
