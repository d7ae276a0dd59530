#pragma once
// DpiImage: a picture from the resource folder, scaled once at load time to the meeting frame's
// display scale and kept as a premultiplied 32-bit copy (blue, green, red, alpha; rows bottom-up)
// so that painting is one blend. The image paths per display scale are found here too.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "windef.h"

// A 32-bit premultiplied surface that images are drawn into (rows top-down).
struct DpiCanvas {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    DpiCanvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
};

class DpiImage {
public:
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kFail = static_cast<int32_t>(0x80004005);

    DpiImage() = default;
    DpiImage(const DpiImage&) = delete;
    DpiImage& operator=(const DpiImage&) = delete;

    // Decodes the picture (PNG) and builds the scaled copy; the result code of the decoding.
    int32_t Load(const std::wstring& path);
    int32_t LoadFromMemory(const uint8_t* data, size_t size);
    void Destroy();

    // Draws the scaled copy into `rect` of the canvas: 32-bit pictures are blended source-over
    // and stretched to the rectangle, others are copied at the scaled size. False when empty.
    bool Draw(DpiCanvas& canvas, const RECT& rect) const;

    void SetKeepSize(bool keep) { m_keepSize = keep; }
    bool IsNull() const { return m_width == 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBPP() const { return m_bpp; }
    int ScaledWidth() const { return m_scaledWidth; }
    int ScaledHeight() const { return m_scaledHeight; }
    // Pixel (x, y) of the scaled copy, counted from the top, as 0xAARRGGBB; 0 outside.
    uint32_t ScaledPixel(int x, int y) const;
    // Whether the last load enlarged with interpolation (rather than a one-to-one or shrinking copy).
    bool WasInterpolated() const { return m_interpolated; }

    // The resource folder's icon and image loaders (cached for the process; UI thread only).
    static std::shared_ptr<DpiImage> LoadNativeImage(const std::wstring& name, bool scaled, HWND window);
    // An icon of the "nativeimg" folder at its own size; null when it could not be loaded. A result,
    // null included, is cached, so a missing icon is looked for once. IconLoadCount counts the files looked for.
    static std::shared_ptr<DpiImage> LoadNativeIcon(const std::wstring& name);
    static size_t IconLoadCount();
    // The scale folder for a DPI against the base DPI: "", "1.25x", "1.5x" or "2x".
    static std::wstring ScaleFolder(UINT dpi, UINT baseDpi);
    // The resource folder ("sdkResources" beside the library unless set) and the image cache.
    static void SetResourceFolder(const std::wstring& folder);
    static void ClearCache();

private:
    int32_t Decode(std::vector<uint8_t> pixels, int width, int height, bool alpha);
    void InitDpiImg();
    void EnlargeBilinear();

    // The picture as decoded: top-down rows of 4 bytes (blue, green, red, alpha).
    std::vector<uint8_t> m_picture;
    int m_width = 0;
    int m_height = 0;
    int m_bpp = 0;
    // The scaled copy: bottom-up rows, premultiplied.
    std::vector<uint32_t> m_scaled;
    int m_scaledWidth = 0;
    int m_scaledHeight = 0;
    bool m_keepSize = false;
    bool m_interpolated = false;
};
