#pragma once
#include <QCoreApplication>
