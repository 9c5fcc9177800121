// Consultation script of Form20: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kNounClause{};

}  // namespace hospital::scripts
