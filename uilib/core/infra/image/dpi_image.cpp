#include "infra/image/dpi_image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/module_path.h"
#include "util/tools.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

// Pictures larger than this on either side are refused before anything is allocated.
constexpr png_uint_32 kMaxSide = 16384;

std::wstring g_resourceFolder;
std::map<std::wstring, std::shared_ptr<DpiImage>> g_imageCache;
std::map<std::wstring, std::shared_ptr<DpiImage>> g_iconCache;
size_t g_iconLoads = 0;

uint32_t Pack(uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

uint8_t Channel(uint32_t pixel, int shift) { return static_cast<uint8_t>((pixel >> shift) & 0xFF); }

std::string Narrow(const std::wstring& text) { return LangManager::WideCharTo(text, 65001); }

bool FileExists(const std::wstring& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(Narrow(path)), error);
}

// Bilinear sample of a top-down plane of `w` x `h` bytes at (fx, fy).
double Sample(const std::vector<double>& plane, int w, int h, double fx, double fy) {
    fx = std::clamp(fx, 0.0, static_cast<double>(w - 1));
    fy = std::clamp(fy, 0.0, static_cast<double>(h - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, w - 1);
    const int y1 = std::min(y0 + 1, h - 1);
    const double tx = fx - x0;
    const double ty = fy - y0;
    auto at = [&](int x, int y) {
        return plane[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    return (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) + (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
}

}  // namespace

int32_t DpiImage::Load(const std::wstring& path) {
    Destroy();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, Narrow(path).c_str()) == 0) {
        LOG_WARN << "image load failed: " << image.message;
        return kFail;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        LOG_WARN << "image size refused: " << image.width << "x" << image.height;
        return kFail;
    }
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        LOG_WARN << "image decode failed: " << image.message;
        png_image_free(&image);
        return kFail;
    }
    return Decode(std::move(pixels), static_cast<int>(image.width), static_cast<int>(image.height), alpha);
}

int32_t DpiImage::LoadFromMemory(const uint8_t* data, size_t size) {
    Destroy();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (data == nullptr || png_image_begin_read_from_memory(&image, data, size) == 0) {
        return kFail;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return kFail;
    }
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return kFail;
    }
    return Decode(std::move(pixels), static_cast<int>(image.width), static_cast<int>(image.height), alpha);
}

int32_t DpiImage::Decode(std::vector<uint8_t> pixels, int width, int height, bool alpha) {
    m_picture = std::move(pixels);
    m_width = width;
    m_height = height;
    m_bpp = alpha ? 32 : 24;
    InitDpiImg();
    return kOk;
}

void DpiImage::Destroy() {
    m_picture.clear();
    m_scaled.clear();
    m_width = m_height = m_bpp = 0;
    m_scaledWidth = m_scaledHeight = 0;
    m_interpolated = false;
}

void DpiImage::InitDpiImg() {
    m_scaledWidth = m_keepSize ? m_width : CTools::ScaleByFrameDpi(m_width);
    m_scaledHeight = m_keepSize ? m_height : CTools::ScaleByFrameDpi(m_height);
    m_scaled.assign(static_cast<size_t>(m_scaledWidth) * static_cast<size_t>(m_scaledHeight), 0);
    if (m_bpp == 32) {
        CTools::PremultiplyAlpha(m_picture.data(), m_width, m_height);
    }
    if (m_width < m_scaledWidth) {
        EnlargeBilinear();
        return;
    }
    // One-to-one or shrinking: a stretching copy of the whole picture.
    for (int y = 0; y < m_scaledHeight; ++y) {
        const int sy = y * m_height / m_scaledHeight;
        for (int x = 0; x < m_scaledWidth; ++x) {
            const int sx = x * m_width / m_scaledWidth;
            const uint8_t* p =
                &m_picture[(static_cast<size_t>(sy) * static_cast<size_t>(m_width) + static_cast<size_t>(sx)) * 4];
            const uint8_t a = m_bpp == 32 ? p[3] : 0xFF;
            m_scaled[static_cast<size_t>(m_scaledHeight - 1 - y) * static_cast<size_t>(m_scaledWidth) +
                     static_cast<size_t>(x)] = Pack(p[0], p[1], p[2], a);
        }
    }
}

void DpiImage::EnlargeBilinear() {
    m_interpolated = true;
    // Colour and transparency are scaled as separate planes.
    const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    std::vector<double> planes[4];
    for (auto& plane : planes) {
        plane.resize(count);
    }
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) {
            planes[c][i] = m_picture[i * 4 + static_cast<size_t>(c)];
        }
    }
    const double sx = static_cast<double>(m_width) / m_scaledWidth;
    const double sy = static_cast<double>(m_height) / m_scaledHeight;
    for (int y = 0; y < m_scaledHeight; ++y) {
        const double fy = (y + 0.5) * sy - 0.5;
        for (int x = 0; x < m_scaledWidth; ++x) {
            const double fx = (x + 0.5) * sx - 0.5;
            uint8_t v[4];
            for (int c = 0; c < 4; ++c) {
                v[c] = static_cast<uint8_t>(std::lround(Sample(planes[c], m_width, m_height, fx, fy)));
            }
            // A picture without transparency is drawn onto white.
            const uint8_t a = m_bpp == 32 ? v[3] : 0xFF;
            m_scaled[static_cast<size_t>(m_scaledHeight - 1 - y) * static_cast<size_t>(m_scaledWidth) +
                     static_cast<size_t>(x)] = Pack(v[0], v[1], v[2], a);
        }
    }
}

uint32_t DpiImage::ScaledPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_scaledWidth || y >= m_scaledHeight) {
        return 0;
    }
    return m_scaled[static_cast<size_t>(m_scaledHeight - 1 - y) * static_cast<size_t>(m_scaledWidth) +
                    static_cast<size_t>(x)];
}

bool DpiImage::Draw(DpiCanvas& canvas, const RECT& rect) const {
    if (m_scaled.empty()) {
        return false;
    }
    // 32-bit copies are stretched to the rectangle; others are copied without stretching.
    const int w = m_bpp == 32 ? rect.right - rect.left : std::min<int>(rect.right - rect.left, m_scaledWidth);
    const int h = m_bpp == 32 ? rect.bottom - rect.top : std::min<int>(rect.bottom - rect.top, m_scaledHeight);
    if (w <= 0 || h <= 0) {
        return false;
    }
    for (int y = 0; y < h; ++y) {
        const int cy = rect.top + y;
        if (cy < 0 || cy >= canvas.height) {
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const int cx = rect.left + x;
            if (cx < 0 || cx >= canvas.width) {
                continue;
            }
            uint32_t& dst =
                canvas.pixels[static_cast<size_t>(cy) * static_cast<size_t>(canvas.width) + static_cast<size_t>(cx)];
            if (m_bpp != 32) {
                dst = ScaledPixel(x, y);
                continue;
            }
            const uint32_t src = ScaledPixel(x * m_scaledWidth / w, y * m_scaledHeight / h);
            const uint32_t inverse = 255 - Channel(src, 24);
            uint8_t out[4];
            for (int c = 0; c < 4; ++c) {
                out[c] = static_cast<uint8_t>(Channel(src, c * 8) + Channel(dst, c * 8) * inverse / 255);
            }
            dst = Pack(out[0], out[1], out[2], out[3]);
        }
    }
    return true;
}

std::wstring DpiImage::ScaleFolder(UINT dpi, UINT baseDpi) {
    if (dpi <= baseDpi) {
        return L"";
    }
    if (dpi * 4 <= baseDpi * 5) {
        return L"1.25x";
    }
    if (dpi * 2 <= baseDpi * 3) {
        return L"1.5x";
    }
    return L"2x";
}

void DpiImage::SetResourceFolder(const std::wstring& folder) { g_resourceFolder = folder; }

void DpiImage::ClearCache() {
    g_imageCache.clear();
    g_iconCache.clear();
    g_iconLoads = 0;
}

namespace {
std::wstring ResourceRoot() {
    return (g_resourceFolder.empty() ? CurrentModuleFolder() + L"/sdkResources" : g_resourceFolder) + L"/nativeimg/";
}
}  // namespace

std::shared_ptr<DpiImage> DpiImage::LoadNativeIcon(const std::wstring& name) {
    auto it = g_iconCache.find(name);
    if (it != g_iconCache.end()) {
        return it->second;
    }
    ++g_iconLoads;
    auto icon = std::make_shared<DpiImage>();
    icon->SetKeepSize(true);
    if (icon->Load(ResourceRoot() + name) != kOk) {
        icon.reset();
    }
    g_iconCache.emplace(name, icon);
    return icon;
}

size_t DpiImage::IconLoadCount() { return g_iconLoads; }

std::shared_ptr<DpiImage> DpiImage::LoadNativeImage(const std::wstring& name, bool scaled, HWND window) {
    std::wstring path;
    if (name.find(L"nativeimg") != std::wstring::npos) {
        path = name;
    } else {
        const std::wstring root = ResourceRoot();
        const UINT dpi = window != nullptr && IsWindow(window) ? GetDpiForWindow(window) : GetDpiForSystem();
        const std::wstring folder = scaled ? ScaleFolder(dpi, CTools::GetBaseDpi()) : L"";
        const std::wstring tail = (folder.empty() ? L"" : folder + L"/") + name;
        path = root + tail;
        if (!FileExists(path)) {
            path = root + L"avatar/" + tail;
        }
    }
    auto it = g_imageCache.find(path);
    if (it != g_imageCache.end()) {
        return it->second;
    }
    auto image = std::make_shared<DpiImage>();
    image->SetKeepSize(scaled);
    image->Load(path);
    g_imageCache.emplace(path, image);
    return image;
}
