#include "wayland_window_flag.h"

#include <SDL_vulkan.h>

#include <cstdint>
#include <cstring>
#include <tuple>

namespace {

// The few Vulkan types the one question needs, as the Vulkan API defines them.
using VkResultCode = std::int32_t;
constexpr VkResultCode kVkSuccess = 0;
constexpr VkResultCode kVkIncomplete = 5;
struct VkExtensionProperties {
  char extensionName[256];
  std::uint32_t specVersion;
};

// The extensions SDL checks for before it makes a Wayland window for Vulkan.
constexpr const char* kExtensions[] = {"VK_KHR_surface", "VK_KHR_wayland_surface"};
constexpr std::uint32_t kExtensionCount = 2;

VkResultCode EnumerateInstanceExtensionProperties(const char* layer, std::uint32_t* count,
                                                  VkExtensionProperties* properties) {
  if (layer) {
    *count = 0;
    return kVkSuccess;
  }
  if (!properties) {
    *count = kExtensionCount;
    return kVkSuccess;
  }
  const std::uint32_t given = *count < kExtensionCount ? *count : kExtensionCount;
  for (std::uint32_t i = 0; i < given; ++i) {
    std::memset(&properties[i], 0, sizeof properties[i]);
    std::strncpy(properties[i].extensionName, kExtensions[i],
                 sizeof properties[i].extensionName - 1);
    properties[i].specVersion = 1;
  }
  *count = given;
  return given < kExtensionCount ? kVkIncomplete : kVkSuccess;
}

}  // namespace

// The loader's one entry point, exported from the program (see the CMake file) so that
// SDL finds it in the program itself. Everything but the extension question is refused.
extern "C" __attribute__((visibility("default"))) void* vkGetInstanceProcAddr(void* instance,
                                                                              const char* name) {
  if (!instance && name && std::strcmp(name, "vkEnumerateInstanceExtensionProperties") == 0) {
    return reinterpret_cast<void*>(&EnumerateInstanceExtensionProperties);
  }
  return nullptr;
}

namespace sdl {

bool NeedsVulkanStandIn(const SDL_version& version) {
  // Compared part by part: SDL_VERSIONNUM's sum counts 3.2 as less than 2.30.
  return std::tuple(version.major, version.minor, version.patch) < std::tuple(2, 30, 0);
}

Uint32 WaylandWindowFlag() {
  SDL_version linked;
  SDL_GetVersion(&linked);
  if (!NeedsVulkanStandIn(linked)) return 0;
  // The empty name is the program itself: SDL looks the entry point up there.
  return SDL_Vulkan_LoadLibrary("") == 0 ? SDL_WINDOW_VULKAN : 0;
}

void DropWaylandWindowFlag() { SDL_Vulkan_UnloadLibrary(); }

}  // namespace sdl
