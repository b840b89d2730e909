// The text X-file reader and the model loader on any bytes: a model either
// loads into a tree whose every index points at a vertex of its mesh, or
// fails with no tree, or raises the range or overflow error of a mesh that
// cannot be drawn with 16-bit indices; nothing is read outside the bytes.
#include "Errors.h"
#include "Module_Resources.h"
#include "XDirect3DxFile.h"

#include <cstdlib>
#include <string>

namespace {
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string bytes(reinterpret_cast<const char*>(Data), Size);
    TX_File_Document document;
    std::string why;
    const TDevice_Result read = Read_X_File(bytes, document, why);
    if (Device_Failed(read) && (!document.Empty() || why.empty())) std::abort();

    Register_Resource("XFILE", "Fuzz", bytes);
    TComponent_Owner form;
    TXDirect3DxFile model(&form);
    model.AutoLoadResources = false;
    try {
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
