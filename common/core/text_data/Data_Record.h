#pragma once
// The named fields of one data-file record. Names and values are kept back to
// back in one text buffer, found through a small open-addressing index that
// compares names ignoring case; Clear keeps the storage, so reading records
// one after another allocates only while the largest record so far grows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The hash by which names are looked up: equal for names equal ignoring case.
uint64_t Field_Name_Hash(std::string_view Name);

// A field name with its lookup hash worked out once, for loaders that look
// the same names up in record after record.
struct TField_Name {
    explicit TField_Name(std::string Name_);
    std::string Name;
    uint64_t Hash;
};

class TData_Record {
public:
    // Forgets every field, keeping the storage for the next record.
    void Clear();
    // Adds a field; a name met again (ignoring case) takes the later value.
    void Add(std::string_view Name, std::string_view Value);
    // The value of the field named Name ignoring case; False when none. The
    // view holds until the next Add or Clear.
    bool Find(std::string_view Name, std::string_view& Value) const;
    bool Find(const TField_Name& Name, std::string_view& Value) const;
    bool Empty() const { return Fields.empty(); }
    // Field I (0 .. Size - 1) in the order added, repeated names included.
    size_t Size() const { return Fields.size(); }
    std::string_view Name(size_t I) const { return Name_Of(Fields.at(I)); }
    // The lookup hash of field I's name (see Field_Name_Hash).
    uint64_t Hash(size_t I) const { return Fields.at(I).Hash; }
    std::string_view Value(size_t I) const {
        const TField& f = Fields.at(I);
        return {Text.data() + f.Value_At, f.Value_Size};
    }

private:
    struct TField {
        size_t Name_At, Name_Size, Value_At, Value_Size;
        uint64_t Hash;
    };
    // The index slot of Name with Hash: its field's slot, or the empty slot
    // where it would go.
    size_t Slot_Of(std::string_view Name, uint64_t Hash) const;
    bool Find_Hashed(std::string_view Name, uint64_t Hash, std::string_view& Value) const;
    void Grow_Index();
    std::string_view Name_Of(const TField& F) const {
        return {Text.data() + F.Name_At, F.Name_Size};
    }

    std::string Text;
    std::vector<TField> Fields;
    // Field number per slot, Empty_Slot when unused; the size is a power of
    // two kept at least twice the number of distinct names.
    static constexpr uint32_t Empty_Slot = UINT32_MAX;
    std::vector<uint32_t> Index;
    // Slots taken by this record, so that Clear resets only those: a huge
    // record must not make every later small one pay for its index.
    std::vector<size_t> Taken;
};
