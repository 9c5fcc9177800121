// Consultation script of Form15: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kAuxiliary{};

}  // namespace hospital::scripts
