// Consultation script of Form21: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kAdverbClause{};

}  // namespace hospital::scripts
