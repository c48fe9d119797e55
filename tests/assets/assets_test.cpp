// Region files, button bitmaps, form pictures and the warning sound, read back through
// the same Windows functions the program uses.
#include <gtest/gtest.h>
#include <windows.h>

#include <mmsystem.h>

#include <cstring>
#include <memory>

#include "asset_files.h"

namespace {

// Frees a GDI region through DeleteObject when its Region owner goes out of scope, so an assertion
// that leaves a test early still releases the handle.
struct RegionDeleter {
    void operator()(HRGN r) const { DeleteObject(r); }
};
using Region = std::unique_ptr<std::remove_pointer_t<HRGN>, RegionDeleter>;

// A .rgn file held exactly as stored: an RGNDATA block, the header followed by its rectangles,
// which ExtCreateRegion takes as is. header() reinterprets the first bytes, so callers check that
// the size is at least sizeof(RGNDATAHEADER) first.
struct RegionFile {
    std::vector<unsigned char> bytes;
    const RGNDATAHEADER& header() const { return *reinterpret_cast<const RGNDATAHEADER*>(bytes.data()); }
    // Passes no transform, so the rectangles are used unchanged; the Region is empty when GDI
    // rejects the data.
    Region region() const {
        return Region(ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), reinterpret_cast<const RGNDATA*>(bytes.data())));
    }
};

// A file that cannot be read gives empty bytes, which the callers' size assertions catch before
// any header access.
RegionFile loadRegion(const std::string& name) { return {readFile(stageDir() + "BmpRgn\\" + name)}; }

// Pixels are row-major, at index y * width + x, with y = 0 as the top row.
struct BitmapPixels {
    int width = 0, height = 0;
    std::vector<COLORREF> px;  // top-down, as COLORREF
};

// Asks GDI for a 32-bit DIB with a negative height, so rows come back top-down whatever the
// bitmap's stored orientation. A null or unreadable handle gives a 0 x 0 result with no pixels.
BitmapPixels pixels(HBITMAP bmp) {
    BitmapPixels out;
    BITMAP bm{};
    if (!bmp || !GetObject(bmp, sizeof bm, &bm)) return out;
    out.width = bm.bmWidth;
    out.height = bm.bmHeight;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    // 32-bit rows need no padding, because each row is width * 4 bytes, a multiple of four, so
    // width * height DWORDs hold the whole image.
    std::vector<DWORD> raw(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
    // GetDIBits needs a device context, so the screen DC is borrowed and released straight after.
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bmp, 0, bm.bmHeight, raw.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    // Each DWORD is 0x00RRGGBB and COLORREF is 0x00BBGGRR, so the channels are swapped. For
    // example, 0x00FF0101 becomes RGB(255, 1, 1), the transparent key used below.
    for (DWORD v : raw) out.px.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    return out;
}

// LR_LOADFROMFILE treats the path as a file on disk rather than a resource name; the bitmap is
// deleted once its pixels have been copied out.
BitmapPixels loadBitmapFile(const std::string& path) {
    HBITMAP bmp = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BitmapPixels p = pixels(bmp);
    if (bmp) DeleteObject(bmp);
    return p;
}

// The last four files are also the button regions checked in the next test.
const char* const kRegionFiles[] = {"MainForm.rgn", "SettingDialog.rgn", "BigCircle5.rgn", "BigCircle4.rgn", "FormMin.rgn", "FormClose.rgn"};

TEST(RegionFiles, RoundTripByteForByteThroughGdi) {
    for (const char* name : kRegionFiles) {
        SCOPED_TRACE(name);
        RegionFile f = loadRegion(name);
        // Guards the reinterpret_cast in header() against a missing or truncated file.
        ASSERT_GE(f.bytes.size(), sizeof(RGNDATAHEADER));
        const RGNDATAHEADER& h = f.header();
        // 32 is sizeof(RGNDATAHEADER) and 16 is sizeof(RECT). With nCount = 3, nRgnSize must be 48
        // and the file exactly 80 bytes, with nothing after the rectangles.
        EXPECT_EQ(h.dwSize, 32u);
        EXPECT_EQ(h.iType, static_cast<DWORD>(RDH_RECTANGLES));
        EXPECT_GT(h.nCount, 0u);
        EXPECT_EQ(h.nRgnSize, 16 * h.nCount);
        ASSERT_EQ(f.bytes.size(), 32 + 16 * h.nCount);

        // The first GetRegionData call, with a null buffer, returns the size needed and the second
        // fills the buffer. Byte equality means the file is already in the exact form GDI
        // produces, including rectangle order and bounds.
        Region r = f.region();
        ASSERT_TRUE(r);
        DWORD size = GetRegionData(r.get(), 0, nullptr);
        std::vector<unsigned char> back(size);
        ASSERT_EQ(GetRegionData(r.get(), size, reinterpret_cast<RGNDATA*>(back.data())), size);
        EXPECT_TRUE(back == f.bytes) << "GDI writes the region back as " << back.size() << " other bytes";
    }
}

// A skinned button sizes itself from its region's right and bottom edges; its bitmaps
// must have that size, and paint the button's transparent colour exactly outside it.
TEST(SkinnedButtons, BitmapsFillTheirRegion) {
    // The colour that marks a button bitmap's transparent pixels.
    const COLORREF key = RGB(255, 1, 1);
    const struct {
        const char *leave, *enter, *region;
        int width, height;  // as the form layouts place the buttons
    } buttons[] = {
        {"BigCircle5.bmp", "Enter_BigCirle5.bmp", "BigCircle5.rgn", 87, 56},
        {"BigCircle4.bmp", "Enter_BigCircle4.bmp", "BigCircle4.rgn", 88, 58},
        {"FormMin.bmp", "Enter_FormMin.bmp", "FormMin.rgn", 22, 24},
        {"FormClose.bmp", "Enter_FormClose.bmp", "FormClose.rgn", 22, 21},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.region);
        RegionFile f = loadRegion(b.region);
        ASSERT_GE(f.bytes.size(), sizeof(RGNDATAHEADER));
        // The region's right and bottom edges must equal the size the layouts give the button.
        EXPECT_EQ(f.header().rcBound.right, b.width);
        EXPECT_EQ(f.header().rcBound.bottom, b.height);
        Region r = f.region();
        ASSERT_TRUE(r);
        for (const char* file : {b.leave, b.enter}) {
            SCOPED_TRACE(file);
            BitmapPixels p = loadBitmapFile(stageDir() + "BmpRgn\\" + file);
            ASSERT_EQ(p.width, b.width);
            ASSERT_EQ(p.height, b.height);
            int wrong = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    if ((p.px[static_cast<size_t>(y) * p.width + x] == key) == (PtInRegion(r.get(), x, y) != FALSE)) ++wrong;
            EXPECT_EQ(wrong, 0) << "pixels whose colour disagrees with the region";
        }
    }
}

// A control's rectangle in the window's client coordinates; the name is used only in the failure
// message.
struct Spot {
    const char* control;
    int left, top, width, height;
};

// Checks only the four corner pixels of each control against the window's region.
void expectInside(const char* regionFile, std::initializer_list<Spot> spots) {
    Region r = loadRegion(regionFile).region();
    ASSERT_TRUE(r);
    for (const Spot& s : spots) {
        // The corners are inclusive: a spot at left 348, width 413 tests x = 348 and x = 760, the
        // last pixel the control covers.
        int right = s.left + s.width - 1, bottom = s.top + s.height - 1;
        EXPECT_TRUE(PtInRegion(r.get(), s.left, s.top) && PtInRegion(r.get(), right, s.top) && PtInRegion(r.get(), s.left, bottom) &&
                    PtInRegion(r.get(), right, bottom))
            << s.control << " is cut by the window's shape";
    }
}

TEST(WindowRegions, KeepEveryControlInsideAndEndWithTheBackground) {
    expectInside("MainForm.rgn", {{"Notebook", 348, 125, 413, 255},
                                  {"CPUTypeLabel", 96, 144, 187, 15},
                                  {"CoreClockSubVelmoraBitBtn", 90, 227, 87, 56},
                                  {"CoreClockAddVelmoraBitBtn", 185, 225, 88, 58},
                                  {"LeftRedEyeImage", 77, 284, 41, 41},
                                  {"RightRedEyeImage", 246, 282, 41, 41},
                                  {"MemorySizeBevel", 152, 372, 56, 22},
                                  {"MainFormMinVelmoraBitBtn", 784, 98, 22, 22},
                                  {"MainFormCloseVelmoraBitBtn", 809, 104, 21, 21},
                                  {"speed buttons", 784, 160, 33, 132},
                                  {"Image1", 722, 46, 26, 26},
                                  {"LogoImage", 671, 397, 103, 54},
                                  {"CompanyTitleLabel", 480, 408, 150, 40}});
    expectInside("SettingDialog.rgn", {{"Panel1", 42, 32, 333, 185},
                                       {"Panel2", 374, 33, 356, 185},
                                       {"Label2", 324, 12, 120, 20},
                                       {"SettingDialogFormCloseVelmoraBitBtn", 694, 9, 21, 21}});

    // The shape ends where the background picture ends: nothing of the window shows beyond it.
    EXPECT_EQ(loadRegion("MainForm.rgn").header().rcBound.right, 862);
    // These bounds match the MainForm_n picture (862 x 470) and the
    // SettingDialogForm_SettingDialogImage picture (769 x 238) in the next test.
    EXPECT_EQ(loadRegion("MainForm.rgn").header().rcBound.bottom, 470);
    EXPECT_EQ(loadRegion("SettingDialog.rgn").header().rcBound.right, 769);
    EXPECT_EQ(loadRegion("SettingDialog.rgn").header().rcBound.bottom, 238);
}

// Every picture the form layouts name, at the size the form gives the control that holds it.
TEST(FormPictures, LoadFromResourcesAtTheirFormSizes) {
    // Resource names with the width and height of the control that shows each picture.
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"MainForm_n", 862, 470},
        {"MainForm_Page1Image", 413, 255},
        {"MainForm_Page2Image", 413, 255},
        {"MainForm_Page3Image", 413, 255},
        {"MainForm_LeftRedEyeImage", 41, 41},
        {"MainForm_RightRedEyeImage", 41, 41},
        {"MainForm_TempBall1Image", 21, 21},
        {"MainForm_TempBall2Image", 21, 21},
        {"MainForm_TempBall3Image", 21, 21},
        {"MainForm_VLine1Image", 4, 114},
        {"MainForm_HLine1Image", 391, 5},
        {"MainForm_HLine2Image", 391, 5},
        {"MainForm_DegreeSignImage", 4, 5},
        {"MainForm_DegreeCImage", 11, 16},
        {"MainForm_DegreeFImage", 12, 16},
        {"MainForm_Thr21DegreeSignImage", 4, 5},
        {"MainForm_Thr21DegreeCImage", 11, 16},
        {"MainForm_Thr21DegreeFImage", 12, 16},
        {"MainForm_Thr22DegreeSignImage", 4, 5},
        {"MainForm_Thr23DegreeCImage", 11, 16},
        {"MainForm_Thr24DegreeFImage", 12, 16},
        {"MainForm_Thr201HLineImage", 393, 6},
        {"MainForm_Thr202HLineImage", 73, 5},
        {"MainForm_Thr210HLineImage", 73, 5},
        {"MainForm_Thr215HLineImage", 73, 5},
        {"MainForm_ImageList_0", 16, 16},
        {"MainForm_ImageList_3", 16, 16},
        {"MainForm_NextPageSpeedButton", 16, 16},
        {"MainForm_ConvertRpmTypeSpeedButton", 16, 16},
        {"MainForm_FanDetectButton", 16, 16},
        {"MainForm_BiosModePict", 16, 16},
        {"MainForm_CoreClockSubVelmoraBitBtn", 87, 56},
        {"MainForm_CoreClockAddVelmoraBitBtn", 88, 58},
        {"MainForm_MainFormMinVelmoraBitBtn", 22, 24},
        {"MainForm_MainFormCloseVelmoraBitBtn", 22, 21},
        {"SettingDialogForm_SettingDialogImage", 769, 238},
        {"SettingDialogForm_SettingDialogFormCloseVelmoraBitBtn", 22, 21},
        {"AboutForm_AboutLogoImage", 72, 43},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        // Loads by name from the test executable's own resources, so these bitmaps must be linked
        // into the test binary.
        HBITMAP bmp = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), p.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(bmp, nullptr);
        BITMAP bm{};
        GetObject(bmp, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, p.width);
        EXPECT_EQ(bm.bmHeight, p.height);
        DeleteObject(bmp);
    }
    // Each icon is requested at 16 and at 32 pixels; only a successful load is checked, not the
    // size of the result.
    for (const char* name : {"MainForm_Image1", "MAINICON"})
        for (int size : {16, 32}) {
            SCOPED_TRACE(name);
            HICON icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_ICON, size, size, 0));
            EXPECT_NE(icon, nullptr);
            if (icon) DestroyIcon(icon);
        }
}

TEST(WarningSound, IsAShortPcmWave) {
    std::string path = stageDir() + "Sound\\Warning.wav";
    // The cast only fits mmioOpenA's non-const parameter.
    HMMIO f = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ);
    ASSERT_NE(f, nullptr);
    MMCKINFO riff{}, fmt{}, data{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    // Zero means success. MMIO_FINDRIFF looks for a RIFF chunk whose form type is WAVE.
    ASSERT_EQ(mmioDescend(f, &riff, nullptr, MMIO_FINDRIFF), 0u);
    fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
    ASSERT_EQ(mmioDescend(f, &fmt, &riff, MMIO_FINDCHUNK), 0u);
    PCMWAVEFORMAT wf{};
    // Reads only the PCMWAVEFORMAT part of the fmt chunk, which is enough for the format tag and
    // the byte rate.
    ASSERT_EQ(mmioRead(f, reinterpret_cast<HPSTR>(&wf), sizeof wf), static_cast<LONG>(sizeof wf));
    // Steps back out of fmt to the RIFF level, so that the search for the data chunk starts at the
    // chunk after fmt.
    mmioAscend(f, &fmt, 0);
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    // Only the data chunk's header is read; its size alone gives the duration.
    ASSERT_EQ(mmioDescend(f, &data, &riff, MMIO_FINDCHUNK), 0u);
    mmioClose(f, 0);

    EXPECT_EQ(wf.wf.wFormatTag, WAVE_FORMAT_PCM);
    // Duration is data bytes divided by bytes per second. For example, 22050 bytes at 44100 bytes
    // per second is 0.5 s, inside the required range.
    double seconds = static_cast<double>(data.cksize) / wf.wf.nAvgBytesPerSec;
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 1.0) << "the alarm timer plays it once a second";
}

}  // namespace
