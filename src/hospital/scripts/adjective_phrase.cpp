// Consultation script of Form17: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kAdjectivePhrase{};

}  // namespace hospital::scripts
