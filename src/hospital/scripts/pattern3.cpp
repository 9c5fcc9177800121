// Consultation script of Form12: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kPattern3{};

}  // namespace hospital::scripts
