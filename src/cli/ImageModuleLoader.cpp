#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/CliImage.h"

namespace hexwright {

namespace {

constexpr char kModuleName[] = "hexwright-cli-images.so";

// Only the tool's own folders are searched, never the working folder or a
// path from the environment: whoever can place a module there could run code
// as the user.
std::vector<std::filesystem::path> ModuleCandidates() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = program.parent_path();
    std::vector<std::filesystem::path> candidates;
#ifdef HEXWRIGHT_INSTALLED_IMAGE_MODULE_DIR
    candidates.push_back(folder / HEXWRIGHT_INSTALLED_IMAGE_MODULE_DIR / kModuleName);
#endif
    // The build tree keeps the module beside the tool.
    candidates.push_back(folder / kModuleName);
    return candidates;
}

struct LoadedModule {
    ImageModuleEntry entry = nullptr;
    std::string error;
};

LoadedModule LoadModule() {
    LoadedModule loaded;
    for (const std::filesystem::path& candidate : ModuleCandidates()) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            loaded.error = ::dlerror();
            return loaded;
        }
        loaded.entry = reinterpret_cast<ImageModuleEntry>(::dlsym(handle, kImageModuleEntry));
        if (loaded.entry == nullptr)
            loaded.error = candidate.string() + " is not the drawing module of this hexwright-cli";
        return loaded;
    }
    loaded.error = std::string("the drawing module ") + kModuleName + " is not installed";
    return loaded;
}

}  // namespace

std::string WriteWorldImage(const WorldImageRequest& request) {
    // Opened once and kept for the life of the process, as Qt's own state is.
    static const LoadedModule module = LoadModule();
    if (module.entry == nullptr)
        return module.error;
    std::string error;
    module.entry(request, error);
    return error;
}

}  // namespace hexwright
