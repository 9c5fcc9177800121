// Consultation script of Form18: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kRelativePronoun{};

}  // namespace hospital::scripts
