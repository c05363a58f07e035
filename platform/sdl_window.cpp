/*
 * Draws a Display through SDL's renderer and turns window events into key codes and pointer state.
 * open() creates window, renderer and texture in that order; after that show() converts palette
 * numbers to ARGB, uploads them to the one texture and presents it, while pump() passes events to
 * State::handle. The two paths share the State: an expose or resize seen by pump() sets
 * redrawNeeded for the next show(), and show() sets the mode by which pointer coordinates are
 * converted. The pointer is stored in picture pixels and converted to program pixels when it is
 * read or compared.
 */
#include "platform/sdl_window.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "platform/sdl_library.h"
#include "platform/text_screen_picture.h"
#include "platform/window_keys.h"

namespace platform {

namespace {

constexpr const char* kWindowTitle = "Celvista";

int heightOf(DisplayMode mode) {
    return mode == DisplayMode::Graphics ? kGraphicsHeight : kTextPictureHeight;
}

constexpr std::uint32_t argbOf(Rgb c) {
    // Alpha is fully opaque: red 170, green 85, blue 0 give 0xFFAA5500. capture() relies on this
    // when it compares whole 32-bit values.
    return 0xFF000000u | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
}

// Used in both directions: upload() indexes it, and capture() searches it to get from a colour
// back to its number.
constexpr std::array<std::uint32_t, 16> kArgbPalette = [] {
    std::array<std::uint32_t, 16> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = argbOf(kVgaPalette[i]);
    return a;
}();

int buttonBit(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            // Another button sets no bit, though handle() still reports its press or release as
            // input.
            return 0;
    }
}

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

}  // namespace

std::optional<GraphicsRefusal> windowDisplayMissing() {
    if (environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY")) return std::nullopt;
    return GraphicsRefusal{"No graphics display: DISPLAY and WAYLAND_DISPLAY are not set.",
                           "Keine Grafikanzeige: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt."};
}

struct SdlWindow::State {
    explicit State(const SdlFunctions& functions) : sdl(functions) {}

    // Must outlive the State, whose destructor still calls through it.
    const SdlFunctions& sdl;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    DisplayMode shownMode = DisplayMode::Text;
    bool closed = false;
    // True at the start, so the first show() draws everything before there is a shown copy to
    // compare with.
    bool redrawNeeded = true;

    // What the window shows, to draw only on a change.
    ScreenBuffer shownScreen{};
    std::vector<std::uint8_t> shownPixels;
    IndexedPicture textPicture;
    // Large enough for the taller graphics picture; text mode fills only its upper rows.
    std::vector<std::uint32_t> argb =
        std::vector<std::uint32_t>(std::size_t(kGraphicsWidth * kGraphicsHeight));

    WindowKeyTranslator keys;

    // The pointer in window pixels of the shown mode (640 x 400 or 640 x 480).
    int pointerX = 0, pointerY = 0;
    int buttons = 0;
    // Buttons pressed since the last mouse() call, so that a click pressed and released between
    // two readings is still reported once.
    int pressedSinceReading = 0;
    int dxMickeys = 0, dyMickeys = 0;
    int xMin = 0, xMax = kGraphicsWidth - 1, yMin = 0, yMax = kGraphicsHeight - 1;

    // Destroys in reverse order of creation. The null checks let open() drop a State that was only
    // partly built.
    ~State() {
        if (texture) sdl.SDL_DestroyTexture(texture);
        if (renderer) sdl.SDL_DestroyRenderer(renderer);
        if (window) sdl.SDL_DestroyWindow(window);
        sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Program pixels from window pixels: text mode has 8 per cell both ways, like the PC's
    // mouse driver on the text screen.
    int programX(int x) const { return shownMode == DisplayMode::Text ? x / 8 * 8 : x; }
    // A text row is 16 window pixels high but 8 program pixels: y 37 lies in row 2 and gives 16.
    // windowY() turns that 16 into 32, the top of the same row.
    int programY(int y) const { return shownMode == DisplayMode::Text ? y / 16 * 8 : y; }
    int windowY(int y) const { return shownMode == DisplayMode::Text ? y * 2 : y; }

    // The limits are those of the shown mode, so shownMode must be up to date before this is
    // called.
    void setPointer(int x, int y) {
        pointerX = std::clamp(x, 0, kGraphicsWidth - 1);
        pointerY = std::clamp(y, 0, heightOf(shownMode) - 1);
    }

    void switchMode(DisplayMode mode) {
        if (mode == shownMode) return;
        int width = 0, height = 0;
        sdl.SDL_GetWindowSize(window, &width, &height);
        // The nearest whole scale, at least 1: a window 1500 wide gives 2, one 1600 wide gives 3.
        // The new window size then has no part pixels.
        const int scale = std::max(1, (width + kGraphicsWidth / 2) / kGraphicsWidth);
        const int oldHeight = heightOf(shownMode);
        shownMode = mode;
        sdl.SDL_RenderSetLogicalSize(renderer, kGraphicsWidth, heightOf(mode));
        sdl.SDL_SetWindowSize(window, kGraphicsWidth * scale, heightOf(mode) * scale);
        // Keeps the pointer at the same relative height: 200 of 400 becomes 240 of 480. Both modes
        // have the same width, so x stays.
        pointerY = pointerY * heightOf(mode) / oldHeight;
        resetMouseRange();
        // The shown copy and the texture belong to different modes now; a partial text update
        // would leave graphics pixels in the unchanged rows.
        redrawNeeded = true;
    }

    // The whole screen of the mode, as a mouse driver's reset leaves it.
    void resetMouseRange() {
        xMin = 0;
        yMin = 0;
        // In text mode the limit is the left edge of the last cell, 632 with 80 columns, because
        // programX() yields multiples of 8 only.
        xMax = shownMode == DisplayMode::Text ? (kScreenColumns - 1) * 8 : kGraphicsWidth - 1;
        yMax = shownMode == DisplayMode::Text ? (kScreenRows - 1) * 8 : kGraphicsHeight - 1;
    }

    // Converts the pixel rows first..last (inclusive) and hands them to the texture.
    void upload(std::span<const std::uint8_t> indices, int first, int last) {
        const auto begin = std::size_t(first * kGraphicsWidth);
        const auto end = std::size_t((last + 1) * kGraphicsWidth);
        // The mask keeps the index within the 16 palette entries, whatever the upper bits hold.
        for (std::size_t i = begin; i < end; ++i) argb[i] = kArgbPalette[indices[i] & 0x0F];
        const SDL_Rect area{0, first, kGraphicsWidth, last - first + 1};
        // The pitch is in bytes, 4 for each pixel. Rows 16 to 31 start at argb[10240] and make an
        // area 16 rows high.
        sdl.SDL_UpdateTexture(texture, &area, &argb[begin], kGraphicsWidth * 4);
    }

    // Brings the texture up to the display; only the changed text rows in text mode.
    void fillTexture(const Display& display, bool whole) {
        if (shownMode == DisplayMode::Graphics) {
            upload(display.framebuffer().pixels(), 0, kGraphicsHeight - 1);
            return;
        }
        const std::uint32_t rows =
            drawTextScreen(display.screen(), textPicture, whole ? nullptr : &shownScreen);
        // Must come before the bit counts: with no bit set, first would be 32 and last -1.
        if (rows == 0) return;
        // Each bit stands for a text row. One block from the lowest to the highest set bit is
        // uploaded, with any unchanged rows between: bits 3 and 5 give pixel rows 48 to 95.
        const int first = std::countr_zero(rows);
        const int last = 31 - std::countl_zero(rows);
        upload(textPicture.pixels, first * 16, last * 16 + 15);
    }

    // Draws the texture without presenting it, so that capture() can read the result first.
    // Clearing blackens the bars beside the picture, and the copied area leaves out the texture's
    // lower rows in text mode.
    void render() {
        const SDL_Rect area{0, 0, kGraphicsWidth, heightOf(shownMode)};
        sdl.SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        sdl.SDL_RenderClear(renderer);
        sdl.SDL_RenderCopy(renderer, texture, &area, &area);
    }

    bool changed(const Display& display) const {
        if (shownMode == DisplayMode::Text) {
            const ScreenBuffer& s = display.screen();
            return s.cells != shownScreen.cells || s.cursorColumn != shownScreen.cursorColumn ||
                   s.cursorRow != shownScreen.cursorRow || s.cursorShape != shownScreen.cursorShape;
        }
        const auto pixels = display.framebuffer().pixels();
        // The comparison covers both lengths, so a shownPixels still empty counts as a change.
        return !std::equal(pixels.begin(), pixels.end(), shownPixels.begin(), shownPixels.end());
    }

    void show(const Display& display) {
        // Comes first because a mode switch sets redrawNeeded, which the next line tests.
        switchMode(display.mode());
        if (!redrawNeeded && !changed(display)) return;
        fillTexture(display, redrawNeeded);
        if (shownMode == DisplayMode::Text) {
            // Stored only after fillTexture(), which still needs the previous screen to find the
            // changed rows.
            shownScreen = display.screen();
        } else {
            const auto pixels = display.framebuffer().pixels();
            shownPixels.assign(pixels.begin(), pixels.end());
        }
        render();
        sdl.SDL_RenderPresent(renderer);
        redrawNeeded = false;
    }

    // One event; true when it is input the program waits for.
    bool handle(const SDL_Event& e, std::deque<std::uint8_t>& out) {
        // Filled by key and text events only; the other cases return from inside the switch.
        std::vector<std::uint8_t> codes;
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                return true;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closed = true;
                    return true;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    redrawNeeded = true;
                // Not input for the program: the flag only makes the next show() draw again.
                return false;
            case SDL_KEYDOWN:
                codes = keys.keyDown(e.key.keysym.sym, e.key.keysym.mod);
                break;
            case SDL_TEXTINPUT:
                codes = keys.text(e.text.text);
                break;
            case SDL_MOUSEMOTION: {
                const int oldX = programX(pointerX), oldY = programY(pointerY);
                dxMickeys += e.motion.xrel;
                dyMickeys += shownMode == DisplayMode::Text ? e.motion.yrel / 2 : e.motion.yrel;
                setPointer(e.motion.x, e.motion.y);
                // A move counts as input only when the program's coordinates change: in text mode
                // going from x 16 to 23 stays within one cell and returns false.
                return programX(pointerX) != oldX || programY(pointerY) != oldY;
            }
            case SDL_MOUSEBUTTONDOWN:
                // The event carries its own position, so the click is placed there even without a
                // motion event before it.
                setPointer(e.button.x, e.button.y);
                buttons |= buttonBit(e.button.button);
                pressedSinceReading |= buttonBit(e.button.button);
                return true;
            case SDL_MOUSEBUTTONUP:
                setPointer(e.button.x, e.button.y);
                buttons &= ~buttonBit(e.button.button);
                return true;
            default:
                return false;
        }
        out.insert(out.end(), codes.begin(), codes.end());
        // A key press that yields no codes does not end the program's wait.
        return !codes.empty();
    }
};

std::unique_ptr<SdlWindow> SdlWindow::open(DisplayMode mode, std::string& error) {
    const SdlFunctions* found = sdlFunctions(error);
    if (!found) {
        error = "cannot open a window: " + error;
        return nullptr;
    }
    const SdlFunctions& sdl = *found;
    // The program's own handlers (the terminal's) stay in charge of SIGINT and SIGTERM.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Read when the texture is created, so it must be set before. Nearest sampling keeps to
    // palette colours when scaling, which capture() needs to recognise them.
    sdl.SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // A 16-colour picture needs no GPU: SDL's software renderer on the window's own surface
    // idles at a fraction of what OpenGL costs on a software driver (Xvfb, remote displays).
    // The environment's SDL_RENDER_DRIVER still wins.
    sdl.SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + sdl.SDL_GetError();
        return nullptr;
    }
    // Made only after the video subsystem has started, because the destructor shuts that subsystem
    // down on each later return.
    auto state = std::make_unique<State>(sdl);
    // Set directly, not through switchMode(), which needs a window and a renderer.
    state->shownMode = mode;
    state->window =
        sdl.SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kGraphicsWidth, heightOf(mode), SDL_WINDOW_RESIZABLE);
    if (state->window) state->renderer = sdl.SDL_CreateRenderer(state->window, -1, 0);
    if (state->renderer)
        state->texture =
            sdl.SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, kGraphicsWidth, kGraphicsHeight);
    // Each step above runs only if the one before succeeded, so this one test covers window,
    // renderer and texture. The error text is copied before the State is destroyed.
    if (!state->texture) {
        error = std::string("cannot open a window: ") + sdl.SDL_GetError();
        return nullptr;
    }
    sdl.SDL_RenderSetLogicalSize(state->renderer, kGraphicsWidth, heightOf(mode));
    state->resetMouseRange();
    // Turns on the SDL_TEXTINPUT events from which handle() takes typed characters.
    sdl.SDL_StartTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because unique_ptr can delete the State only where its type is complete.
SdlWindow::~SdlWindow() = default;

void SdlWindow::show(const Display& display) {
    state_->show(display);
}

// Waits for the first event only, then drains the queue without waiting. An event that is not
// input, such as an expose, also ends the wait, so false can come back before the timeout. In the
// loop handle() stands before the ||, or events after the first input would be taken from the
// queue and lost.
bool SdlWindow::pump(int timeoutMs, std::deque<std::uint8_t>& keys) {
    bool input = false;
    SDL_Event e;
    if (timeoutMs != 0) {
        const int got = timeoutMs < 0 ? state_->sdl.SDL_WaitEvent(&e)
                                      : state_->sdl.SDL_WaitEventTimeout(&e, timeoutMs);
        if (got) input = state_->handle(e, keys);
    }
    while (state_->sdl.SDL_PollEvent(&e)) input = state_->handle(e, keys) || input;
    return input;
}

bool SdlWindow::closed() const {
    return state_->closed;
}

bool SdlWindow::exposed() const {
    return state_->redrawNeeded;
}

MouseReading SdlWindow::mouse() {
    State& s = *state_;
    MouseReading r;
    r.buttons = s.buttons | s.pressedSinceReading;
    s.pressedSinceReading = 0;
    // The range limits only what is reported; the stored pointer may lie outside it.
    r.xPixels = std::clamp(s.programX(s.pointerX), s.xMin, s.xMax);
    r.yPixels = std::clamp(s.programY(s.pointerY), s.yMin, s.yMax);
    return r;
}

MouseMotion SdlWindow::takeMotion() {
    MouseMotion m{state_->dxMickeys, state_->dyMickeys};
    // Zeroed with each reading, so that no motion is handed out twice.
    state_->dxMickeys = state_->dyMickeys = 0;
    return m;
}

void SdlWindow::moveMouseTo(int xPixels, int yPixels) {
    State& s = *state_;
    // Limited twice: to the program's range in program pixels, then to the picture in window
    // pixels. In text mode y 192 is stored as 384; x has the same scale in both. The stored
    // pointer changes even when the real one is left alone below.
    s.setPointer(std::clamp(xPixels, s.xMin, s.xMax),
                 s.windowY(std::clamp(yPixels, s.yMin, s.yMax)));
    if (s.sdl.SDL_GetMouseFocus() != s.window) return;  // never pull the pointer into the window
    int x = 0, y = 0;
    // The warp takes real window coordinates, so the scaling and the bars must be added first.
    s.sdl.SDL_RenderLogicalToWindow(s.renderer, float(s.pointerX), float(s.pointerY), &x, &y);
    s.sdl.SDL_WarpMouseInWindow(s.window, x, y);
}

void SdlWindow::setMouseRange(int xMin, int xMax, int yMin, int yMax) {
    State& s = *state_;
    // Limits given in the wrong order are swapped, since std::clamp needs the lower one first. A
    // mode switch replaces the range.
    s.xMin = std::min(xMin, xMax);
    s.xMax = std::max(xMin, xMax);
    s.yMin = std::min(yMin, yMax);
    s.yMax = std::max(yMin, yMax);
}

std::optional<IndexedPicture> SdlWindow::capture() {
    State& s = *state_;
    int width = 0, height = 0;
    if (s.sdl.SDL_GetRendererOutputSize(s.renderer, &width, &height) != 0 || width <= 0 ||
        height <= 0)
        return std::nullopt;
    // Read before presenting: after a present the back buffer's content is undefined.
    s.render();
    std::vector<std::uint32_t> output(std::size_t(width) * std::size_t(height));
    const int failed = s.sdl.SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                  output.data(), width * 4);
    // Presented before the result is tested, so the window gets its picture even when the read
    // failed.
    s.sdl.SDL_RenderPresent(s.renderer);
    if (failed != 0) return std::nullopt;
    // The logical picture sits in the middle of the output, scaled; sample each pixel's centre.
    IndexedPicture picture{kGraphicsWidth, heightOf(s.shownMode), {}};
    const double scale = std::min(double(width) / picture.width, double(height) / picture.height);
    const double left = (width - picture.width * scale) / 2,
                 top = (height - picture.height * scale) / 2;
    picture.pixels.reserve(std::size_t(picture.width * picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // With an output of 1280 x 960 the scale is 2 and left is 0, so picture column 5
            // samples output column 11. The clamp guards the edges against rounding.
            const int ox = std::clamp(int(left + (x + 0.5) * scale), 0, width - 1);
            const int oy = std::clamp(int(top + (y + 0.5) * scale), 0, height - 1);
            // Alpha is forced to opaque, since the palette entries are opaque and the whole value
            // is compared.
            const std::uint32_t argb =
                output[std::size_t(oy) * std::size_t(width) + std::size_t(ox)] | 0xFF000000u;
            const auto colour = std::find(kArgbPalette.begin(), kArgbPalette.end(), argb);
            if (colour == kArgbPalette.end()) return std::nullopt;
            picture.pixels.push_back(std::uint8_t(colour - kArgbPalette.begin()));
        }
    return picture;
}

}  // namespace platform
