#pragma once
// The structural recalculation of the current variant, for storeys
// 0..TopStorey, in two steps of the recalculation chain with the building-law
// seismic force between them (its wall weights need the walls' counted lengths
// and wall types, the storey analysis its required strength):
//
// RecalcStructureTopology: brace-end codes; building outline and outer walls;
// bearing flags; wall geometry, case-0 base strengths, opening runs and
// effective lengths. It first puts every result of the variant's walls (with
// their snow twins) back to the start value 0, so that nothing a wall of an
// earlier model or an earlier setting left stays behind.
//
// RecalcStructureAnalysis: method-2 column strengths (their part of every
// column's result from 0, under either method) and the storey analysis.
//
// Both need UpdateUsedExtents, LabelGridAxes, BuildGridPointMap and
// BuildWallDirectionLists of this recalculation.
void RecalcStructureTopology();
void RecalcStructureAnalysis();
