#include "galaxy/compiled_map/Compiled_Map_Writer.h"

#include "core/errors/Error_Report.h"
#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/stream/Stream_File.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/systems/SolarSystemList.h"

#include <exception>

bool Save_Compiled_Map(const std::string& File_Name, bool Silent, const std::string& Keep_File,
                       const std::function<void()>& Written_Whole) {
    if (File_Name.empty()) return false;
    try {
        // The key selector is drawn before the file is tried.
        TValue_Writer key_selector;
        Encrypt_Start_Write(key_selector, true);
        if (!Keep_File.empty() && Same_Existing_File(File_Name, Keep_File))
            throw EFile_Error("Cannot write over \"" + Keep_File + "\"");
        if (!System_List || !Space_Object_List) throw EStarhold_Error("no galaxy to save");
        // The values go into the file as they are written: a galaxy's whole
        // stream held at once was the largest block of the compile.
        TStream_File file(File_Name, true);
        TValue_Writer writer(file);
        writer.Write_Raw(key_selector.Bytes().data(), key_selector.Bytes().size());
        Write_String(writer, Compiled_Map_Version);
        // Only the file step decides the answer: the lists write every record
        // they can.
        System_List->Save(writer, true, false);
        Space_Object_List->Save(writer, true, false);
        writer.Flush();
        if (Written_Whole) Written_Whole();
        return file.Finish();
    } catch (const std::exception&) {
        if (!Silent) Show_Game_Message(Main_Text(211, 20), Main_Text(211, 23) + File_Name + "\".");
        return false;
    }
}
