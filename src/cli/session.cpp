#include "cli/session.h"

#include <istream>

namespace emu::cli {

int run_script(std::istream&, std::ostream&, std::ostream&) { return 0; }

}  // namespace emu::cli
