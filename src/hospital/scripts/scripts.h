// The hospital's dialogue scripts, one table per screen, indexed by step.
#pragma once

#include <array>

#include "dialogue/script.h"

namespace hospital::scripts {

extern const std::array<dialogue::Turn, 14> kReception;    // Form2
extern const std::array<dialogue::Turn, 64> kFreeSample;   // Form8
extern const std::array<dialogue::Turn, 62> kPattern2;     // Form10

}  // namespace hospital::scripts
