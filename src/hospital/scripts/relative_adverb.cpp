// Consultation script of Form19: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kRelativeAdverb{};

}  // namespace hospital::scripts
