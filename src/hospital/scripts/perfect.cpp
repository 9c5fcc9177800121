// Consultation script of Form14: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kPerfect{};

}  // namespace hospital::scripts
