#pragma once
// Figures: the statistics of a set of timings and the rows of the table printed at the end.

#include <string>
#include <vector>

double median(std::vector<double> v);
double worst(const std::vector<double> &v);
double best(const std::vector<double> &v);
// One value in printf's format.
std::string fmt(const char *format, double value);

struct Row
{
    std::string what, floor, program, ratio, target, verdict;
};

// "met", or a missed target in bold.
std::string verdict(bool met);
