#pragma once
// The class library's file filter ("Maps (*.txt)|*.txt|All files|*", pairs of
// description and patterns, patterns separated by ';') in Qt's form
// ("Maps (*.txt);;All files (*)"). A description that already ends with its
// patterns in brackets is kept as it stands; a missing last pattern counts as
// "*".

#include <QString>

#include <string>

QString Qt_File_Filter(const std::string& Filter);
