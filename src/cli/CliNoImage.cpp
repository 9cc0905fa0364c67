#include "cli/CliImage.h"

namespace hexwright {

std::string WriteWorldImage(const CWorldBoard&, const std::string&,
                            const std::optional<std::string>&, std::optional<int>, MarkOptions,
                            const std::string&) {
    return "this build of hexwright-cli draws no images";
}

}  // namespace hexwright
