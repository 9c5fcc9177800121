// Consultation script of Form13: not written yet, so its talk buttons do nothing.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

const dialogue::Script kArticles{};

}  // namespace hospital::scripts
