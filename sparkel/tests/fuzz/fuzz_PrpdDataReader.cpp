/*
 * Fuzz target for PrpdDataReader. Each input is written as pattern.data into the scratch folder,
 * and the reader is then run over that whole folder.
 */
#include "FuzzFile.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/PrpdDataReader.h"

using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzFile::silenceLogging();
    return 0;
}

// One data file in a folder whose set holds a measure of every kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The name is the same for every input, so each write truncates the previous input's file.
    FuzzFile::write(QStringLiteral("pattern.data"), data, size);
    MeasureSet set;
    // The reader is given the folder, not the file. It is the same scratch folder that
    // FuzzFile::write fills.
    set.SetFolder(FuzzFile::folder().path());
    set.SetFlex(std::make_shared<SparkelMeasure>());
    set.SetInternal(std::make_shared<SparkelMeasure>());
    set.SetParabolic(std::make_shared<SparkelMeasure>());
    set.SetContactProbe(std::make_shared<SparkelMeasure>());
    set.SetHFCT(std::make_shared<SparkelMeasure>());
    set.SetTEV(std::make_shared<SparkelMeasure>());
    set.SetLRHR(std::make_shared<SparkelMeasure>());
    Sparkel::Parsers::PrpdDataReader().ReadDataFiles(&set);
    return 0;
}
