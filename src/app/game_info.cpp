namespace sky::game { const char* kGameName = "Skyduel"; }
