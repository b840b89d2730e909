/*
 * Stores research levels by tech-area number, with element 0 unused. A lookup by name walks the
 * rules' Tech_Areas in order. The total both caps the stored levels at each area's maximum and
 * sums them.
 */
#include "galaxy/empire/Empire_Research.h"

#include "core/errors/Checked_Math.h"
#include "core/text/Text_Helpers.h"
#include "rules/game/Datafile_TechArea.h"

void TEmpire_Research::Set_Area_Count(int32_t N) {
    // N of 3 makes four elements: 0, unused, and areas 1..3.
    Levels.resize(static_cast<size_t>(Range_Check(N, 0, INT32_MAX - 1)) + 1);
}

uint16_t TEmpire_Research::Level(int32_t Area) const {
    // Area 0, negative areas and areas past the stored end all read as level 0.
    return Area >= 1 && static_cast<size_t>(Area) < Levels.size() ? Levels[static_cast<size_t>(Area)]
                                                                   : 0;
}

uint16_t TEmpire_Research::Get_Tech_Area_Level(const std::string& Name) const {
    for (int32_t K = 1; K <= Tech_Areas.Count(); ++K) {
        const TTech_Area* Area = Tech_Areas.Get(K);
        if (Area && Same_Text(Area->Name, Name)) return Level(K);
    }
    return 0;
}

int32_t TEmpire_Research::Get_Total_Levels() {
    const int32_t Count = Range_Check(Tech_Areas.Count(), 0, 65535);
    int32_t Total = 0;
    for (int32_t K = 1; K <= Count; ++K) {
        const TTech_Area* Area = Tech_Areas.Get(K);
        if (Area && static_cast<size_t>(K) < Levels.size()) {
            uint16_t& Stored = Levels[static_cast<size_t>(K)];
            // The cap is written back, so later reads see the capped level; this is why the method
            // is not const.
            if (Stored > Area->Max_Level) Stored = Area->Max_Level;
        }
        // Areas past the stored levels add 0 through Level.
        Total = Checked_Add<int32_t>(Total, Level(K));
    }
    return Total;
}
