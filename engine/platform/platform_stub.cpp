// Keeps the platform library non-empty while a backend has no sources of its own.
namespace engine::platform {
int platform_library_anchor = 0;
}
