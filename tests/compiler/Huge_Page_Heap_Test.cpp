#include "Huge_Page_Heap.h"

#include <gtest/gtest.h>

TEST(Huge_Page_Heap, Reads_The_Mode_In_Force_From_The_Kernel_Setting) {
    const struct {
        const char* Setting;
        THuge_Page_Mode Mode;
    } cases[] = {
        {"always [madvise] never", THuge_Page_Mode::On_Request},
        {"[always] madvise never", THuge_Page_Mode::Always},
        {"always madvise [never]", THuge_Page_Mode::Never},
        // Newer kernels add modes; the bracketed one still decides.
        {"always inherit [madvise] never", THuge_Page_Mode::On_Request},
        {"", THuge_Page_Mode::Unavailable},
        {"always madvise never", THuge_Page_Mode::Unavailable},
    };
    for (const auto& c : cases) EXPECT_EQ(Huge_Page_Mode_Of(c.Setting), c.Mode) << c.Setting;
}

TEST(Huge_Page_Heap, Adds_The_Heap_Setting_Without_Overriding_The_Users_Own) {
    const struct {
        const char* Current;
        std::string Expected;
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Set already, to this or anything else (also turned off): left alone,
        // which is also what keeps the restarted program from restarting.
        {"glibc.malloc.hugetlb=1", ""},
        {"glibc.malloc.hugetlb=0", ""},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Huge_Page_Tunables(c.Current), c.Expected) << (c.Current ? c.Current : "(unset)");
}
