// Consultation script of Form11: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kPattern1{};

}  // namespace hospital::scripts
