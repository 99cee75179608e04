/// The window and its ES 3.0 drawing context, or an unseen one for tests and scripted runs.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace kestrun {

/// Reads a size such as "1280x720"; nothing for any other text.
std::optional<Vec2> ParseWindowSize(std::string_view text);

struct WindowSettings {
    std::string title = "Kestrun";
    Vec2 size{1280, 720};  ///< pixels
    /// No display: draws into memory, which `ReadFrame` reads back.
    bool offscreen = false;
    bool vsync = true;
};

/// Why no window could be made, in one line for the player.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One at a time. It makes its context current, and must outlive whatever draws with it.
class Window {
public:
    /// Throws `WindowError` when there is no display or no ES 3.0.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOffscreen() const;
    /// In pixels; what a high-density display really has.
    Vec2 Size() const;
    /// Only for an unseen window; a real one is resized by the player.
    void Resize(Vec2 pixels);
    /// Drawn pixels per unit of the window's own coordinates, which are larger on a high-density display.
    Vec2 PixelsPerPoint() const;
    bool IsFullScreen() const;
    void SetFullScreen(bool on);
    /// The display's frames a second, or 60 when it does not say.
    int RefreshRate() const;

    /// Shows what was drawn. An unseen window keeps it for `ReadFrame`.
    void Present();
    /// What was drawn, as the player sees it. A real window must be read before `Present`, which hands the frame on.
    Image ReadFrame() const;
    /// The framebuffer that stands for the screen, for the renderer.
    unsigned ScreenFramebuffer() const;

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace kestrun
