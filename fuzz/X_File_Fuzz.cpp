// The text X-file reader and the model loader on any bytes: a model either
// loads into a tree whose every index points at a vertex of its mesh, or
// fails with no tree, or raises the range or overflow error of a mesh that
// cannot be drawn with 16-bit indices; nothing is read outside the bytes;
// and neither the reader nor the loader has more heap in use at any time
// than a fixed multiple of the bytes (the sanitizer's allocation hooks count
// it), whatever their shape.
#include "core/errors/Errors.h"
#include "media/manager/Module_Resources.h"
#include "media/models/XDirect3DxFile.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// What a file may cost for its size: the densest models (tiny meshes, meshes
// of sixteen materials by reference) cost about 25 times their bytes.
constexpr int64_t Heap_Per_Byte = 32;
// The document's and the tree's first blocks.
constexpr int64_t Heap_Fixed = 16 << 10;

// Heap in use by this thread since the last TCount_Heap began, and its
// highest.
thread_local bool Counting = false;
thread_local int64_t Heap_In_Use = 0;
thread_local int64_t Heap_Peak = 0;

void On_Malloc(const volatile void*, size_t Size) {
    if (!Counting) return;
    Heap_In_Use += static_cast<int64_t>(Size);
    Heap_Peak = std::max(Heap_Peak, Heap_In_Use);
}

void On_Free(const volatile void* Block) {
    if (Counting) Heap_In_Use -= static_cast<int64_t>(__sanitizer_get_allocated_size(Block));
}

// Counts the heap of one step; aborts when its peak passes the bound for a
// file of Size bytes.
class TCount_Heap {
public:
    explicit TCount_Heap(size_t Size) : Size(Size) {
        Heap_In_Use = Heap_Peak = 0;
        Counting = true;
    }
    ~TCount_Heap() {
        Counting = false;
        if (Heap_Peak > Heap_Per_Byte * static_cast<int64_t>(Size) + Heap_Fixed) {
            std::fprintf(stderr, "fuzz x_file: %lld bytes of heap at once for a file of %zu bytes\n",
                         static_cast<long long>(Heap_Peak), Size);
            std::abort();
        }
    }
    TCount_Heap(const TCount_Heap&) = delete;
    TCount_Heap& operator=(const TCount_Heap&) = delete;

private:
    size_t Size;
};

void Check_Node(const TCD3DFileObject* Node) {
    for (; Node != nullptr; Node = Node->Next.get()) {
        if (Node->Has_Geometry()) {
            const TCD3DFileMesh& mesh = *Node->Mesh;
            if (mesh.Vertices.size() != static_cast<size_t>(mesh.Vertex_Count)) std::abort();
            if (mesh.Indices.size() != static_cast<size_t>(mesh.Index_Count)) std::abort();
            for (const uint16_t i : mesh.Indices)
                if (i >= mesh.Vertices.size()) std::abort();
            if (mesh.Material_Count > 16 || mesh.Materials.size() > 16) std::abort();
        }
        Check_Node(Node->Child.get());
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (__sanitizer_install_malloc_and_free_hooks(On_Malloc, On_Free) == 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string bytes(reinterpret_cast<const char*>(Data), Size);
    TDevice_Result read;
    {
        TX_File_Document document;
        std::string why;
        const TCount_Heap count(Size);
        read = Read_X_File(bytes, document, why);
        if (Device_Failed(read) && (!document.Empty() || why.empty())) std::abort();
    }

    Register_Resource("XFILE", "Fuzz", std::move(bytes));
    TComponent_Owner form;
    TXDirect3DxFile model(&form);
    model.AutoLoadResources = false;
    try {
        const TCount_Heap count(Size);
        const TDevice_Result loaded = model.LoadXFile("Fuzz.x", true);
        if (Device_Failed(loaded) != !model.Root) std::abort();
        if (Device_Failed(read) && !Device_Failed(loaded)) std::abort();
        if (model.Root) Check_Node(model.Root.get());
    } catch (const ERange_Error&) {
    } catch (const EInt_Overflow&) {
    }
    Clear_Resources();
    return 0;
}
