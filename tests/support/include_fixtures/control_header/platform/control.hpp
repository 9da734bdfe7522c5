#pragma once
#include <QWidget>
#include <string>
