// Loading text X files of the shapes that cost the loader the most memory for
// their size (empty frames, frames nested as deep as allowed, objects the
// loader skips, tiny meshes, meshes with many materials given inline or by
// reference or with a face of the highest material number kept, one object
// of many values, texts or references, one mesh of many vertices or faces)
// at 1, 4 and 16 MB, and one mesh whose faces each name a material number of
// their own. Each case reports the process's peak resident memory (peak_MB,
// from getrusage) beside the file's size (file_MB): run one case per process
// for a peak of its own (bench/x-file-benchmark does, and prints the table
// with the bounds).

#include "media/manager/Module_Resources.h"
#include "media/models/XDirect3DxFile.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {
constexpr double MB = 1024.0 * 1024.0;

struct TShape {
    const char* Name;
    // The text before the repeated units, given how many units follow.
    std::function<std::string(size_t Units)> Head;
    // The unit numbered I (from 0).
    std::function<std::string(size_t I)> Unit;
    std::string Tail;
};

std::string Repeat(const std::string& Text, size_t Count) {
    std::string s;
    for (size_t i = 0; i < Count; ++i) s += Text;
    return s;
}

// The same text for every unit, or before the units.
std::function<std::string(size_t)> Always(std::string Text) {
    return [Text](size_t) { return Text; };
}

const std::string Header = "xof 0302txt 0032\n";
const std::string Tiny_Mesh_Head = "Mesh{1 0 0 0 0 MeshMaterialList{16 0 ";

const TShape Shapes[] = {
    {"frame_lines", Always(""), Always("Frame {}\n"), ""},
    {"frames", Always(""), Always("Frame{}"), ""},
    {"named_frames", Always(""),
     [](size_t I) { return "Frame F" + std::to_string(I) + "{}"; }, ""},
    {"nested_frames", Always(""),
     [](size_t) { return Repeat("Frame{", Max_X_File_Depth) + Repeat("}", Max_X_File_Depth); }, ""},
    {"skipped_objects", Always(""), Always("X{}"), ""},
    {"tiny_meshes", Always(""), Always("Mesh{1 0 0 0 0}"), ""},
    {"inline_materials", Always(""),
     [](size_t) { return Tiny_Mesh_Head + Repeat("Material{0 0 0 0 0 0 0 0 0 0 0}", 16) + "}}"; }, ""},
    {"material_references", Always("Material M{1 1 1 1 1 1 1 1 1 1 1}\n"),
     [](size_t) { return Tiny_Mesh_Head + Repeat("{M}", 16) + "}}"; }, ""},
    {"high_material_numbers", Always(""), Always("Mesh{1 0 0 0 1 3 0 0 0 MeshMaterialList{16 1 15}}"), ""},
    {"values", Always("X{"), Always("1 "), "}"},
    {"texts", Always("X{"), Always("\"\""), "}"},
    {"references", Always("X{"), Always("{}"), "}"},
    {"vertices", [](size_t Units) { return "Mesh{" + std::to_string(Units) + " "; },
     Always("0 0 0 "), "0}"},
    {"triangles", [](size_t Units) { return "Mesh{3 0 0 0 1 0 0 0 1 0 " + std::to_string(Units) + " "; },
     Always("3 0 1 2 "), "}"},
};

// Writes Header, the shape's head, as many units as fill the file to about
// Size bytes, and its tail.
void Write_Shape(const TShape& Shape, size_t Size, const std::string& Path) {
    // Room for the head, whose count has not been chosen yet.
    const size_t room = Size - Header.size() - Shape.Head(0).size() - Shape.Tail.size() - 16;
    size_t units = 0;
    for (size_t bytes = 0; bytes + Shape.Unit(units).size() <= room; ++units) bytes += Shape.Unit(units).size();
    std::ofstream out(Path, std::ios::binary);
    out << Header << Shape.Head(units);
    for (size_t i = 0; i < units; ++i) out << Shape.Unit(i);
    out << Shape.Tail;
}

// A mesh of Faces triangles, each with a material number of its own.
void Write_Material_Numbers(size_t Faces, const std::string& Path) {
    std::ofstream out(Path, std::ios::binary);
    out << Header << "Mesh{3 0 0 0 1 0 0 0 1 0 " << Faces << " ";
    for (size_t f = 0; f < Faces; ++f) out << "3 0 1 2 ";
    out << "MeshMaterialList{" << Faces << " " << Faces << " ";
    for (size_t f = 0; f < Faces; ++f) out << f << " ";
    out << "}}";
}

std::string Temporary_Path() {
    return (std::filesystem::temp_directory_path() / ("starhold_bench_" + std::to_string(::getpid()) + ".x")).string();
}

double Peak_Resident_MB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / MB;
}

// Loads the file at Path once per iteration.
void Load_Repeatedly(benchmark::State& state, const std::string& Path) {
    const double file_mb = static_cast<double>(std::filesystem::file_size(Path)) / MB;
    TComponent_Owner form;
    TXDirect3DxFile model(&form);
    model.AutoLoadResources = false;
    for (auto _ : state) {
        if (Device_Failed(model.LoadXFile(Path, false))) state.SkipWithError(model.Load_Error.c_str());
        model.Root.reset();
    }
    std::filesystem::remove(Path);
    state.counters["file_MB"] = file_mb;
    state.counters["peak_MB"] = Peak_Resident_MB();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file_mb * MB));
}

void Register() {
    for (const TShape& shape : Shapes) {
        for (const int mb : {1, 4, 16}) {
            benchmark::RegisterBenchmark(("X_File_Load/" + std::string(shape.Name) + "/" + std::to_string(mb)).c_str(),
                                         [&shape, mb](benchmark::State& state) {
                                             const std::string path = Temporary_Path();
                                             // The largest case is the largest file the reader takes.
                                             Write_Shape(shape, std::min(size_t(mb) << 20, Max_X_File_Bytes), path);
                                             Load_Repeatedly(state, path);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    for (const size_t faces : {4096, 16384, 65536}) {
        benchmark::RegisterBenchmark(("X_File_Material_Numbers/" + std::to_string(faces)).c_str(),
                                     [faces](benchmark::State& state) {
                                         const std::string path = Temporary_Path();
                                         Write_Material_Numbers(faces, path);
                                         Load_Repeatedly(state, path);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}
} // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
