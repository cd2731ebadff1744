#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken property: said on standard error, then a crash that libFuzzer
// keeps the input of.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n%s\n", __FILE__, __LINE__, #condition,                \
                         qPrintable(QString(detail)));                                             \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
