#pragma once
// Registers the car and rim templates in the asset catalogue: "GameReadyCars/<name>" and
// "Netplay Vehicles/<name> Netplay" for each of the game's cars, "Rims/Car_Wheel_01" to
// "Rims/Car_Wheel_44", and the police and traffic cars (map_car_templates.h). The car data
// is read when a car is first built.
namespace crumple {

void RegisterCarTemplates();

}  // namespace crumple
