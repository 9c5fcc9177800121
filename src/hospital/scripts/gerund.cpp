// Consultation script of Form16: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kGerund{};

}  // namespace hospital::scripts
