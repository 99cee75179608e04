/*
 * Opens an SDL window with an ES 3.0 context, and for an unseen window also a framebuffer that
 * takes the screen's place. `State` holds all the handles: `Open` fills them in order and `Close`
 * releases whichever were made, after a failure as well as at the end. Most later calls ask
 * whether the window is offscreen, then answer either from the stored size and framebuffer or from
 * SDL. The graphics calls here act on the current context, which is the one `Open` made last.
 */
#include "engine/platform/window.h"

#include <charconv>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr int fallbackRefreshRate = 60;  // frames a second, when the display does not say

/// The video system and the graphics driver stay loaded for the life of the program, once opened: unloading the
/// driver only makes its caches read as leaks at exit, and a later window opens faster.
bool KeepVideoLoaded() {
    // Runs once, at the first window; later calls get the same answer, even if it was a failure.
    static const bool loaded =
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
}

[[noreturn]] void Fail(std::string_view what) { throw WindowError(fmt::format("{}: {}", what, SDL_GetError())); }

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    Vec2 size;
    // An unseen window draws into these.
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;

    void MakeFramebuffer() {
        // The names are made once. A later call, from `Resize`, only gives the same renderbuffers
        // new storage, so the name that `ScreenFramebuffer` returned stays good.
        if (!framebuffer) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(1, &colour);
            glGenRenderbuffers(1, &depth);
        }
        const auto width = static_cast<GLsizei>(size.x);
        const auto height = static_cast<GLsizei>(size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw WindowError("the unseen screen could not be made");
        }
    }

    // Each handle is tested because `Open` may have stopped halfway. Graphics objects go before
    // the context that they belong to, and the context before its window.
    void Close() {
        if (framebuffer) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(1, &colour);
            glDeleteRenderbuffers(1, &depth);
        }
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // SDL counts the starts of a subsystem. After a successful `Open` this gives back that
        // window's count, and the one from `KeepVideoLoaded` still holds the video system up.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void Open(const WindowSettings& settings);
};

Window::Window(const WindowSettings& settings) : state(std::make_unique<State>()) {
    // A constructor that throws gets no destructor call, so what was already opened has to be
    // released here.
    try {
        state->Open(settings);
    } catch (const WindowError&) {
        state->Close();
        throw;
    }
}

void Window::State::Open(const WindowSettings& settings) {
    offscreen = settings.offscreen;
    // Holds the software renderer to what phones offer.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    // The driver is chosen when video starts, so the hint must come first. As `KeepVideoLoaded`
    // then keeps video running, the first window settles the driver for later ones too.
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!KeepVideoLoaded() || SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("there is no display");
    // SDL falls back on drivers that show nothing when it finds no display.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!settings.offscreen && (driver == "offscreen" || driver == "dummy")) {
        throw WindowError("there is no display to open a window on");
    }

    // These attributes are read when the window and its context are created; set any later, they
    // would not apply to this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(settings.size.x), static_cast<int>(settings.size.y), flags);
    if (!window) Fail("no window could be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("this display offers no OpenGL ES 3.0");
    // An ES 2 context does not know this query and leaves the 0 in place, which the test below
    // refuses like any other version under 3.
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) throw WindowError("this display offers no OpenGL ES 3.0");

    if (settings.offscreen) {
        size = settings.size;
        MakeFramebuffer();
    } else {
        if (settings.vsync) SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() { state->Close(); }

bool Window::IsOffscreen() const { return state->offscreen; }

Vec2 Window::Size() const {
    if (state->offscreen) return state->size;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state->window, &width, &height);
    return {width, height};
}

void Window::Resize(Vec2 pixels) {
    // Asking for the present size is free, so this may be called every frame.
    if (!state->offscreen || pixels == state->size) return;
    // Renderbuffers without area cannot make a complete framebuffer, so 0 by 720 becomes 1 by 720.
    state->size = glm::max(pixels, Vec2{1});
    state->MakeFramebuffer();
}

Vec2 Window::PixelsPerPoint() const {
    if (state->offscreen) return {1, 1};
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(state->window, &width, &height);
    // A window 1280 units wide that is drawn with 2560 pixels gives 2. The floor of 1 prevents a
    // division by zero.
    return Size() / glm::max(Vec2{width, height}, Vec2{1});
}

// SDL's desktop flag contains the bit of ordinary full screen, so either kind counts.
bool Window::IsFullScreen() const { return SDL_GetWindowFlags(state->window) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void Window::SetFullScreen(bool on) {
    if (!state->offscreen) SDL_SetWindowFullscreen(state->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(state->window);
    // SDL gives a negative index when it cannot place the window, and a rate of 0 when the display
    // leaves it unspecified.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return fallbackRefreshRate;
    }
    return mode.refresh_rate;
}

void Window::Present() {
    if (!state->offscreen) SDL_GL_SwapWindow(state->window);
}

Image Window::ReadFrame() const {
    const Vec2 size = Size();
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    if (image.IsEmpty()) return image;
    // For a real window this is 0, the default framebuffer, whose undisplayed picture is in the
    // back buffer. The binding is left changed afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glReadBuffer(state->offscreen ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // Graphics rows start at the bottom and image rows at the top: with 3 rows, row 0 of the
        // image comes from row 2 of what was read.
        std::copy_n(&bottomUp[(image.height - 1 - y) * row], row, &image.rgba[y * row]);
    }
    return image;
}

// Stays 0, the window's own framebuffer, unless the window is unseen.
unsigned Window::ScreenFramebuffer() const { return state->framebuffer; }

// In "1280x720" the first number stops at the "x" and the second must use up the rest, so
// "1280x720p" gives nothing. Numbers too big for an int are reported as errors by `from_chars`; a
// minus sign is read, then refused by the range check.
std::optional<Vec2> ParseWindowSize(std::string_view text) {
    constexpr int largest = 16384;  // pixels along a side
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // The end is tested before the character is read, as a string view need not have anything
    // after its last character.
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return std::nullopt;
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    if (heightError != std::errc() || afterHeight != end) return std::nullopt;
    if (width <= 0 || height <= 0 || width > largest || height > largest) return std::nullopt;
    return Vec2{float(width), float(height)};
}

}  // namespace kestrun
