#include "tests/support/recording_printer.h"

PrintResult RecordingPrinter::print(const PrintDocument &document)
{
    if (result == PrintResult::Printed)
        m_documents.push_back(document);
    return result;
}
