/*
 * Answers an image request with a refusal text and writes nothing.
 */
#include "cli/CliImage.h"

namespace hexwright {

std::string WriteWorldImage(const WorldImageRequest&) {
    return "this build of hexwright-cli draws no images";
}

}  // namespace hexwright
