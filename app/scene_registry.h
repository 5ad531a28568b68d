// Fills the scene-number table that ChangeView builds scenes from.
#pragma once
void RegisterGameScenes();
